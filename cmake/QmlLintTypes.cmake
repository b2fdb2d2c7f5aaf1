# Qt 6.4 finds a base class only if it is spelled with all its namespaces, so qmllint would take our items for plain
# objects. This script spells them out in moc's records, and has the module's type description written again.
file(GLOB ui_types ${BUILD}/src/ui/meta_types/*_metatypes.json)
file(GLOB own_types ${BUILD}/src/*/meta_types/*_metatypes.json)
file(READ ${ui_types} records)

foreach(file IN LISTS own_types)
  file(READ ${file} text)
  string(REGEX MATCHALL "Kivos::[A-Za-z]+::[A-Za-z0-9]+" classes "${text}")
  list(REMOVE_DUPLICATES classes)
  foreach(class IN LISTS classes)
    string(REGEX MATCH "^Kivos::(.+)::(.+)$" parts ${class})
    string(REGEX REPLACE "(\"access\": \"public\",[ \n]+\"name\": \")(${CMAKE_MATCH_1}::)?${CMAKE_MATCH_2}\""
           "\\1${class}\"" records "${records}")
  endforeach()
endforeach()

set(folder ${BUILD}/src/ui/qmltypes)
file(WRITE ${folder}/lint_metatypes.json "${records}")
execute_process(COMMAND ${REGISTRAR} --import-name=Kivos --major-version=1 --minor-version=0
  --generate-qmltypes=${BUILD}/qml/Kivos/kivos_ui.qmltypes @${folder}/kivos_ui_foreign_types.txt
  -o ${folder}/unused.cpp ${folder}/lint_metatypes.json COMMAND_ERROR_IS_FATAL ANY)
