# A cross build cannot run its own programs while it builds: the atlas packer that the art
# step runs comes from a native build of the same tree instead (DEADHILLS_HOST_TOOLS, its
# build folder). The level generator and the contact sheet are content tools run by hand on
# the build machine, so a cross build leaves them out.
set(DEADHILLS_HOST_TOOLS "" CACHE PATH "Native build folder whose content tools a cross build runs")
if(NOT DEADHILLS_HOST_TOOLS)
  message(FATAL_ERROR "A cross build needs DEADHILLS_HOST_TOOLS: a native build folder of this tree")
endif()
get_filename_component(host_tools "${DEADHILLS_HOST_TOOLS}" ABSOLUTE)
set(host_atlas ${host_tools}/tools/atlas/deadhills_atlas)
if(NOT EXISTS ${host_atlas})
  message(FATAL_ERROR "No native atlas packer at ${host_atlas}: build the native tree first")
endif()
add_executable(deadhills_atlas IMPORTED GLOBAL)
set_target_properties(deadhills_atlas PROPERTIES IMPORTED_LOCATION ${host_atlas})
