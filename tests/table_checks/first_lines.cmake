# Compiles the planted tables of one case (-DCASE=n) with the build's
# compiler, within the build's budget of constexpr operations: the file
# planted_tables.cpp beside this one, or -DPLANTED=<file> beside it. CASE 0
# must compile; any other must fail, and the compiler's first lines, before
# its first error, must name the fault, the item and where it stands (FAULT,
# ITEM, WHERE) as the table checks report them, and with -DFROM=1 name the
# planted file in a line that says where the fault is required from; or, for
# a use that a deleted member refuses (DELETED), the first error must be the
# use of that member.
if(NOT PLANTED)
  set(PLANTED planted_tables.cpp)
endif()
set(planted_file tests/table_checks/${PLANTED})
execute_process(
  COMMAND ${COMPILER} -std=c++20 -fconstexpr-ops-limit=8388608 -fsyntax-only -I${SOURCE_DIR} -DCASE=${CASE} ${SOURCE_DIR}/${planted_file}
  RESULT_VARIABLE failed
  OUTPUT_VARIABLE output
  ERROR_VARIABLE output)
if(CASE EQUAL 0)
  if(failed OR NOT output STREQUAL "")
    message(FATAL_ERROR "the sound case of ${planted_file} does not compile cleanly:\n${output}")
  endif()
  return()
endif()
if(NOT failed)
  if(DELETED)
    message(FATAL_ERROR "the planted fault compiled: case ${CASE} of ${planted_file}, "
                        "which should stop the build with the use of the deleted ${DELETED}")
  endif()
  message(FATAL_ERROR "the planted fault compiled: case ${CASE} of ${planted_file}, "
                      "which should stop the build with \"${FAULT}\" (${ITEM}, ${WHERE})")
endif()
string(FIND "${output}" "error:" first_error)
if(DELETED)
  string(SUBSTRING "${output}" ${first_error} -1 from_error)
  string(FIND "${from_error}" "\n" line_end)
  string(SUBSTRING "${from_error}" 0 ${line_end} error_line)
  string(FIND "${error_line}" "use of deleted function" deleted_use)
  string(FIND "${error_line}" "${DELETED}" deleted_member)
  if(deleted_use EQUAL -1 OR deleted_member EQUAL -1)
    message(FATAL_ERROR "the first error is not the use of the deleted ${DELETED}:\n${output}")
  endif()
  return()
endif()
string(SUBSTRING "${output}" 0 ${first_error} before_error)
set(named "TableCheck<frame::Shown{\"${FAULT}\"}, frame::Shown{\"${ITEM}\"}, frame::Shown{\"${WHERE}\"}>")
string(FIND "${before_error}" "${named}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the first lines do not name ${named}:\n${output}")
endif()
if(FROM AND NOT before_error MATCHES "${planted_file}:[0-9]+:[0-9]+: +required from")
  message(FATAL_ERROR "the first lines do not say where in ${planted_file} the fault is required from:\n${output}")
endif()
