# Compiler settings, and the functions that every CMakeLists.txt declares its targets with.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    -fno-omit-frame-pointer -fPIC "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
if(KIVOS_SANITIZERS)
  add_compile_options(-fsanitize=${KIVOS_SANITIZERS} -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=${KIVOS_SANITIZERS})
endif()

# Where programs and tests find the starter pack.
set(KIVOS_PACK_DIR ${PROJECT_BINARY_DIR}/content)
if(KIVOS_CONTENT_DIR)
  if(NOT IS_SYMLINK ${KIVOS_PACK_DIR})
    file(REMOVE_RECURSE ${KIVOS_PACK_DIR})
  endif()
  file(CREATE_LINK ${KIVOS_CONTENT_DIR} ${KIVOS_PACK_DIR} SYMBOLIC)
elseif(IS_SYMLINK ${KIVOS_PACK_DIR})
  file(REMOVE ${KIVOS_PACK_DIR})
endif()

# One precompiled header serves every target.
set(KIVOS_COMMON_LIBRARIES Qt6::Core Qt6::Gui Qt6::Network Qt6::Quick)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/pch.cpp CONTENT "// Carries the precompiled header.\n")
add_library(kivos_pch STATIC ${PROJECT_BINARY_DIR}/pch.cpp)
target_link_libraries(kivos_pch PRIVATE ${KIVOS_COMMON_LIBRARIES})
target_precompile_headers(kivos_pch PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch.h)

function(kivos_defaults target)
  target_link_libraries(${target} PRIVATE ${KIVOS_COMMON_LIBRARIES})
  target_precompile_headers(${target} REUSE_FROM kivos_pch)

  # CMake runs moc again only when a file that it knows changes. This one changes when a glob finds a new file.
  get_target_property(sources ${target} SOURCES)
  string(MD5 digest "${sources}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.h)
  file(CONFIGURE OUTPUT ${stamp} CONTENT "// ${digest}")
  target_sources(${target} PRIVATE ${stamp})
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
endfunction()

# kivos_library(NAME LIBRARY...): this folder, but for its main.cpp, as the library kivos_NAME.
# Its headers are reachable, as "NAME/...", only from the targets that link it. That is what keeps the layers apart.
# A NAME such as engine/render is the subfolder render/ alone, as the library kivos_engine_render: that keeps the
# folders of one layer apart in the same way.
function(kivos_library name)
  string(REPLACE "/" "_" id ${name})
  set(library kivos_${id})
  set(folder ${CMAKE_CURRENT_SOURCE_DIR})
  if(name MATCHES "/")
    cmake_path(GET name FILENAME subfolder)
    set(folder ${folder}/${subfolder})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.h ${folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${library} STATIC ${sources} ${PROJECT_BINARY_DIR}/pch.cpp)
  kivos_defaults(${library})
  target_link_libraries(${library} PUBLIC ${ARGN})

  set(include_root ${PROJECT_BINARY_DIR}/include/${id})
  cmake_path(GET name PARENT_PATH parent)
  file(MAKE_DIRECTORY ${include_root}/${parent})
  file(CREATE_LINK ${folder} ${include_root}/${name} SYMBOLIC)
  target_include_directories(${library} PUBLIC ${include_root})
endfunction()

# kivos_program(NAME LIBRARY...): this folder's main.cpp as the program bin/NAME.
function(kivos_program name)
  add_executable(${name} main.cpp)
  kivos_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()
