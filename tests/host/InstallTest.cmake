# cmake -DBUILD=dir -DSOURCE=dir -DWORK=dir -P InstallTest.cmake
# The build installed into a fresh prefix runs the demo screen's script from there: the installed
# host finds its module and libraries by relative paths and holds no path of the source or build tree.
file(REMOVE_RECURSE "${WORK}")
set(prefix "${WORK}/prefix")
set(data "${WORK}/data")
file(MAKE_DIRECTORY "${data}")

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err
                  WORKING_DIRECTORY "${WORK}")
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${result}):\n${out}${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
endfunction()

# Stripped as a release would be: the debug sections name the folders the objects were compiled in.
run(${CMAKE_COMMAND} --install "${BUILD}" --prefix "${prefix}" --strip)
foreach(file bin/zn-host bin/zn-dbtool bin/ZNmPvinc.mvqx)
  if(NOT EXISTS "${prefix}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
foreach(tree "${SOURCE}" "${BUILD}")
  string(REGEX REPLACE "([][.+*?^$()|{}\\\\])" "\\\\\\1" pattern "${tree}")
  file(STRINGS "${prefix}/bin/zn-host" found REGEX "${pattern}")
  if(found)
    message(FATAL_ERROR "the installed host holds a path of ${tree}: ${found}")
  endif()
endforeach()

file(WRITE "${data}/pw" "install-check\n")
file(WRITE "${data}/demo.settings" "user=DEMO\npassword=install-check\n")
run("${prefix}/bin/zn-dbtool" create-demo "${data}/demo.sqlite" --password-file "${data}/pw")
run(env -u DISPLAY -u WAYLAND_DISPLAY -u LD_LIBRARY_PATH "${prefix}/bin/zn-host" --database "${data}/demo.sqlite"
    --script "${SCRIPT}")
file(READ "${EXPECTED}" expected)
if(NOT out STREQUAL expected OR NOT err STREQUAL "")
  message(FATAL_ERROR "the installed host printed:\n${out}${err}\nexpected:\n${expected}")
endif()
file(REMOVE_RECURSE "${WORK}")
