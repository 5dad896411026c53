# SPDX-License-Identifier: GPL-3.0-or-later
include_guard(GLOBAL)
# The walls between the libraries. Sources include each other as "<folder>/<Name>.h" from src/, but a
# library must not see a header it does not link: so no target publishes src/ itself. Each publishes
# an include folder of its own in the build tree that holds links to its own headers, and nothing
# else, under its folder's name (the way Bazel's include prefixes work). A header of a library the
# target does not link is then not found, and the compiler says so.

# pipkin_publish_headers(<target> <prefix> <header>...): the headers (in the current source folder)
# become "<prefix>/<header>" for the target and everything that links it.
function(pipkin_publish_headers target prefix)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # Made anew at every configure, so a header taken off the list is gone from the folder too.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root}/${prefix})
  foreach(header IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      message(FATAL_ERROR "${target}: no header ${CMAKE_CURRENT_SOURCE_DIR}/${header}")
    endif()
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${root}/${prefix}/${header} SYMBOLIC)
  endforeach()
  target_sources(${target} PRIVATE ${ARGN})
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# pipkin_wall_check(<library>...): for each library a program that links every object of it (not only
# those a program happens to need) with only the libraries it declares, so that a call into a library
# it does not declare is an undefined symbol. Built by the target check_walls, not by default.
function(pipkin_wall_check)
  set(main ${CMAKE_BINARY_DIR}/walls/main.cpp)
  if(NOT EXISTS ${main})
    file(WRITE ${main} "int main() { return 0; }\n")
  endif()
  if(NOT TARGET check_walls)
    add_custom_target(check_walls)
  endif()
  foreach(library IN LISTS ARGN)
    add_executable(walls_${library} EXCLUDE_FROM_ALL ${main})
    set_target_properties(walls_${library} PROPERTIES AUTOMOC OFF AUTORCC OFF RUNTIME_OUTPUT_DIRECTORY
                                                                               ${CMAKE_BINARY_DIR}/walls)
    target_link_libraries(walls_${library} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
    add_dependencies(check_walls walls_${library})
  endforeach()
endfunction()
