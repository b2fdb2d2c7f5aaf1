# kivos_qml_module(TARGET): makes this folder's templates, pictures and QML_ELEMENT classes the QML module "Kivos".
# Files keep their folders, below qrc:/Kivos/.
function(kivos_qml_module target)
  file(GLOB_RECURSE templates CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.qml)
  file(GLOB_RECURSE pictures CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.svg *.png)
  foreach(template IN LISTS templates)
    file(STRINGS ${template} is_singleton REGEX "^pragma Singleton" LIMIT_COUNT 1)
    if(is_singleton)
      set_source_files_properties(${template} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
  endforeach()

  # Byte code spares the first start the parsing. Translating bindings to C++ as well would only slow the build.
  set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
  qt_add_qml_module(${target} URI Kivos VERSION 1.0 NO_PLUGIN
    RESOURCE_PREFIX / OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml/Kivos
    DEPENDENCIES QtQuick QML_FILES ${templates} RESOURCES ${pictures})

  # The generated registration includes each class's header by its bare name.
  file(GLOB_RECURSE folders CONFIGURE_DEPENDS *.h)
  list(TRANSFORM folders REPLACE "/[^/]+$" "")
  list(REMOVE_DUPLICATES folders)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
    PROPERTIES INCLUDE_DIRECTORIES "${folders}")

  add_custom_target(${target}_lint_types
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR} -DREGISTRAR=$<TARGET_FILE:Qt6::qmltyperegistrar>
            -P ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/QmlLintTypes.cmake)
  add_dependencies(${target}_lint_types ${target})
  add_dependencies(${target}_qmllint ${target}_lint_types)
endfunction()
