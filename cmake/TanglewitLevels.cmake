# Level packs: levels/main and every levels/stories/<pack> are built the same
# way, so adding a script touches only its own files.
#
# Every header directly in a group folder is one script's file pair:
# tom5.h declares register_tom5(engine::TypeRegistry&), which tom5.cpp defines
# to register the script, its companions and their fields. A group's
# registration is generated from its headers at configure time. A pack's own
# routines live in <pack>/shared/ (a library of its own, registered by no one).
#
# tw_level_pack(NAME [GROUPS glob] [DEPENDS targets...])
#   NAME     the pack ("main", "tom", "smith_joe2"); its target is levels_<kind>_<NAME>
#            below levels/stories, levels_main for levels/main
#   GROUPS   subfolders (a glob such as "[0-9]xx") that are groups of their own
#            target, built in parallel; without it the pack's folder is its one group
#   DEPENDS  what the pack links beside core, engine and levels_stories_shared
#            (smith_joe2 links levels_stories_smith_joe)
#
# Each pack is added to the global list TW_LEVEL_PACKS, from which
# levels/CMakeLists.txt generates the one list of packs the game plays with.

set(TW_LEVELS_GENERATED ${CMAKE_BINARY_DIR}/levels/generated)

# One group: a static library of dir's .cpp files and a generated function
# fn that calls every register_<header stem> of dir.
function(tw_level_group target dir fn)
  cmake_parse_arguments(G "" "" "DEPENDS" ${ARGN})
  file(RELATIVE_PATH prefix ${PROJECT_SOURCE_DIR} ${dir})
  file(GLOB headers CONFIGURE_DEPENDS RELATIVE ${dir} ${dir}/*.h)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(SORT headers)
  set(includes "")
  set(calls "")
  foreach(header IN LISTS headers)
    get_filename_component(stem ${header} NAME_WE)
    string(APPEND includes "#include \"${prefix}/${header}\"\n")
    string(APPEND calls "  register_${stem}(r);\n")
  endforeach()
  set(generated ${TW_LEVELS_GENERATED}/${target}.cpp)
  file(CONFIGURE OUTPUT ${generated} @ONLY CONTENT
"// Generated from ${prefix}/ at configure time; do not edit.
#include \"engine/reflect/type_registry.h\"
@includes@
void ${fn}(engine::TypeRegistry& r) {
  (void)r;
@calls@}
")
  add_library(${target} STATIC ${sources} ${generated})
  target_link_libraries(${target} PUBLIC ${G_DEPENDS})
  # Level scripts are small and include much the same headers: compiled in
  # batches, the headers are read once per batch. File-local names must then
  # differ between the scripts of a group.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${TANGLEWIT_UNITY}
    UNITY_BUILD_MODE BATCH UNITY_BUILD_BATCH_SIZE 8)
  tw_warnings(${target})
endfunction()

function(tw_level_pack name)
  cmake_parse_arguments(P "" "GROUPS" "DEPENDS" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  if(name STREQUAL "main")
    set(target levels_main)
    set(deps core engine)
  else()
    set(target levels_stories_${name})
    set(deps levels_stories_shared core engine)
  endif()
  list(APPEND deps ${P_DEPENDS})

  if(EXISTS ${dir}/shared)
    tw_layer(${target}_shared DIR ${dir}/shared DEPENDS ${deps})
    list(PREPEND deps ${target}_shared)
  endif()

  set(groups)
  if(P_GROUPS)
    file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/${P_GROUPS})
    list(SORT entries)
    foreach(entry IN LISTS entries)
      if(IS_DIRECTORY ${dir}/${entry})
        list(APPEND groups ${entry})
      endif()
    endforeach()
  endif()

  set(fn registerLevelPack_${name})
  if(groups)
    set(declarations "")
    set(calls "")
    set(targets "")
    foreach(group IN LISTS groups)
      tw_level_group(${target}_${group} ${dir}/${group} ${fn}_${group} DEPENDS ${deps})
      string(APPEND declarations "void ${fn}_${group}(engine::TypeRegistry& r);\n")
      string(APPEND calls "  ${fn}_${group}(r);\n")
      list(APPEND targets ${target}_${group})
    endforeach()
    file(CONFIGURE OUTPUT ${TW_LEVELS_GENERATED}/${target}.cpp @ONLY CONTENT
"// Generated from the groups of the ${name} level pack at configure time; do not edit.
#include \"engine/reflect/type_registry.h\"

@declarations@
void ${fn}(engine::TypeRegistry& r) {
@calls@}
")
    add_library(${target} STATIC ${TW_LEVELS_GENERATED}/${target}.cpp)
    target_link_libraries(${target} PUBLIC ${targets} ${deps})
    tw_warnings(${target})
  else()
    tw_level_group(${target} ${dir} ${fn} DEPENDS ${deps})
  endif()

  file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${dir})
  set_property(GLOBAL APPEND PROPERTY TW_LEVEL_PACKS "${name}|${target}|${fn}|${path}")
endfunction()

# The one list of packs, in the order added (levels/main first): a library
# levels_packs with levels/level_packs.h's levelPacks() and
# registerLevelPackTypes(), generated from TW_LEVEL_PACKS.
function(tw_level_pack_list)
  get_property(packs GLOBAL PROPERTY TW_LEVEL_PACKS)
  set(declarations "")
  set(entries "")
  set(targets "")
  foreach(pack IN LISTS packs)
    string(REPLACE "|" ";" fields "${pack}")
    list(GET fields 1 target)
    list(GET fields 2 fn)
    list(GET fields 3 path)
    string(APPEND declarations "void ${fn}(engine::TypeRegistry& r);\n")
    string(APPEND entries "      {\"${path}\", ${fn}},\n")
    list(APPEND targets ${target})
  endforeach()
  file(CONFIGURE OUTPUT ${TW_LEVELS_GENERATED}/level_packs.cpp @ONLY CONTENT
"// Generated from the level packs at configure time; do not edit.
#include \"levels/level_packs.h\"

#include \"engine/reflect/type_registry.h\"

@declarations@
std::vector<LevelPack> levelPacks() {
  return {
@entries@  };
}
")
  add_library(levels_packs STATIC ${TW_LEVELS_GENERATED}/level_packs.cpp
    ${PROJECT_SOURCE_DIR}/levels/level_packs.cpp)
  target_link_libraries(levels_packs PUBLIC ${targets} core engine)
  tw_warnings(levels_packs)
endfunction()
