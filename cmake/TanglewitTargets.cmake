# Shared settings for every target of the project: warnings are errors,
# third-party headers come in as system headers (see tw_link_system).

function(tw_warnings target)
  # Errors for our scripts and CI; a packager's compiler may warn where ours
  # does not, and the build goes on.
  set(werror)
  if(TANGLEWIT_WERROR)
    set(werror -Werror)
  endif()
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic ${werror}
    -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align -Wunused
    -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
endfunction()

# Adds every subdirectory of DIR that has a CMakeLists.txt, in name order,
# so that modules can be added without touching their parent's list.
function(tw_add_module_dirs dir)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${dir}/${child} AND EXISTS ${dir}/${child}/CMakeLists.txt)
      add_subdirectory(${dir}/${child})
    endif()
  endforeach()
endfunction()

# A layer of the game: a static library of every .cpp below DIR that links
# only the layers it may call. An empty layer is an interface target, so
# that what links it still builds.
function(tw_layer name)
  cmake_parse_arguments(L "" "DIR" "DEPENDS" ${ARGN})
  if(NOT L_DIR)
    set(L_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${L_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_DEPENDS})
    tw_warnings(${name})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_DEPENDS})
  endif()
endfunction()
