# A method body cannot be built without the locals its steps use: each
# planted body of method_locals_check.cpp is compiled on its own, and the
# compiler's message must name the step and the missing local; the body with
# its locals compiles.
set(method_locals_cases
    "AcknowledgeWithoutLocals|acknowledge needs the local disp_string1"
    "EnterValueWithoutSlen1|enter_value needs the local slen1"
    "StatusSendWithoutStatus|send_with_status needs the local status"
    "StepsWithTheirLocals|")
foreach(entry IN LISTS method_locals_cases)
  string(REPLACE "|" ";" entry "${entry}")
  list(GET entry 0 case)
  list(GET entry 1 message)
  add_test(NAME MethodLocals.${case}
           COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only -I${PROJECT_SOURCE_DIR} -DPLANT_${case}
                   ${CMAKE_CURRENT_SOURCE_DIR}/method_locals_check.cpp)
  if(message)
    set_tests_properties(MethodLocals.${case} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
  endif()
endforeach()
