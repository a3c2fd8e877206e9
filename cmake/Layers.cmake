# Each layer of the program is a static library whose include root holds its own headers
# and nothing else. A layer sees another layer's headers only by linking it, so an include
# that goes the wrong way (core reaching into profile, the SDL backend into the menus)
# stops the build with "No such file or directory" instead of linking by accident.
#
#   zenarch_layer(NAME DIRS folder... [EXCLUDE folder...] [DEPS target...])
#
# makes the library zenarch_NAME from the .cpp files under the folders (the folders listed
# in EXCLUDE are other layers) and gives it a private copy of the source tree's layout in
# the build tree, made of links to its headers: ${ZENARCH_LAYER_ROOT}/NAME/<folder>/<file>.h.
# DEPS are the layers (and outside libraries) it may use; they are public, so a layer's
# headers may name its dependencies' types. A layer without sources (a folder still to
# come) is an interface library that only passes its dependencies on.

set(ZENARCH_LAYER_ROOT ${PROJECT_BINARY_DIR}/layers)

function(zenarch_layer_files out pattern)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "DIRS;EXCLUDE")
  set(files)
  foreach(dir IN LISTS arg_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/${pattern})
    list(APPEND files ${found})
  endforeach()
  foreach(dir IN LISTS arg_EXCLUDE)
    list(FILTER files EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${dir}/")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Links every header of `headers` into `root`, at its path in the source tree, and removes
# links left from headers that have moved or gone.
function(zenarch_link_headers root)
  file(GLOB_RECURSE stale LIST_DIRECTORIES false ${root}/*)
  set(wanted)
  foreach(header IN LISTS ARGN)
    file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${header})
    set(link ${root}/${relative})
    list(APPEND wanted ${link})
    if(NOT IS_SYMLINK ${link})
      get_filename_component(folder ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${header} ${link} SYMBOLIC)
    endif()
  endforeach()
  foreach(link IN LISTS stale)
    if(NOT link IN_LIST wanted)
      file(REMOVE ${link})
    endif()
  endforeach()
endfunction()

function(zenarch_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS;EXCLUDE;DEPS")
  set(target zenarch_${name})
  set(root ${ZENARCH_LAYER_ROOT}/${name})
  zenarch_layer_files(sources "*.cpp" DIRS ${arg_DIRS} EXCLUDE ${arg_EXCLUDE})
  zenarch_layer_files(headers "*.h" DIRS ${arg_DIRS} EXCLUDE ${arg_EXCLUDE})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  zenarch_link_headers(${root} ${headers})
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${arg_DEPS} zenarch_options)
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${arg_DEPS})
  endif()
endfunction()

# A layer's headers only, for a program that uses one header-only piece of a layer it does
# not link (zenarch-sim and the shared command-line options of app/).
function(zenarch_header_target target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;DEPS")
  set(root ${ZENARCH_LAYER_ROOT}/${target})
  set(headers)
  foreach(header IN LISTS arg_HEADERS)
    list(APPEND headers ${PROJECT_SOURCE_DIR}/${header})
  endforeach()
  zenarch_link_headers(${root} ${headers})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${root})
  target_link_libraries(${target} INTERFACE ${arg_DEPS})
endfunction()

# A program's own headers (server/, tools/sim/), seen by that program alone.
function(zenarch_program_headers target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "DIRS")
  zenarch_layer_files(headers "*.h" DIRS ${arg_DIRS})
  set(root ${ZENARCH_LAYER_ROOT}/${target})
  zenarch_link_headers(${root} ${headers})
  target_include_directories(${target} PRIVATE ${root})
endfunction()
