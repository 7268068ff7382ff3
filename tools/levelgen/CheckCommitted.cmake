# Runs the level generator into a scratch folder and fails when any committed scene differs:
# the sections in assets/scenes must be exactly what the generator writes today.
#   cmake -DLEVELGEN=<tool> -DSOURCE=<source dir> -DSCRATCH=<folder> -P CheckCommitted.cmake
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
execute_process(COMMAND ${LEVELGEN} --game-data ${SOURCE}/assets/data/GameData.json --out ${SCRATCH}
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "levelgen failed (${result})")
endif()
file(GLOB written RELATIVE ${SCRATCH} ${SCRATCH}/*.json)
list(LENGTH written count)
if(NOT count EQUAL 37)
  message(FATAL_ERROR "levelgen wrote ${count} scenes, expected 37")
endif()
foreach(scene IN LISTS written)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SCRATCH}/${scene} ${SOURCE}/assets/scenes/${scene}
                  RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "assets/scenes/${scene} is not what levelgen writes: run it again and commit the scenes")
  endif()
endforeach()
file(REMOVE_RECURSE ${SCRATCH})
