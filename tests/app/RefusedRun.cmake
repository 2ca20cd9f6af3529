# Runs GAME with ARGS (one string, split as a shell would) and passes when the game stops with a
# non-zero exit and prints EXPECT; with ONE_LINE, as the only line it prints.
separate_arguments(args UNIX_COMMAND "${ARGS}")
execute_process(COMMAND ${GAME} ${args} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(STRIP "${out}" out)
if(status EQUAL 0)
  message(FATAL_ERROR "the game exited 0:\n${out}")
endif()
string(FIND "${out}" "${EXPECT}" at)
string(FIND "${out}" "\n" newline)
if(at EQUAL -1 OR (ONE_LINE AND NOT newline EQUAL -1))
  message(FATAL_ERROR "expected \"${EXPECT}\" (one line: ${ONE_LINE}), got:\n${out}")
endif()
