# The include checker run over a small tree with known faults: it must fail, name each fault once,
# and pass every allowed include (same folder, a root, a relative path).
execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${FIXTURE} -DRULES=${FIXTURE}/layers.txt -P ${CHECKER}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
string(APPEND out "${err}")
if(result EQUAL 0)
  message(FATAL_ERROR "the checker passed a tree with a back-include:\n${out}")
endif()
set(expected
  "src/low/Back.h: low may not include \"high/Top.h\" (high)"
  "src/high/Top.cpp: high may not include <extlib.h> (lib)"
  "src/high/Top.cpp: \"missing.h\" is found nowhere")
foreach(line IN LISTS expected)
  string(FIND "${out}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "expected '${line}' in:\n${out}")
  endif()
endforeach()
if(NOT out MATCHES "3 include\\(s\\) against the layers")
  message(FATAL_ERROR "expected exactly three faults in:\n${out}")
endif()
