# quib-train (TRAIN) learns the table of one variant (SETUP, BORDERLESS) afresh
# into OUT, which must be byte for byte the table data/tables keeps (KEPT).
set(args --setup ${SETUP})
if(BORDERLESS)
    list(APPEND args --borderless)
endif()
execute_process(COMMAND ${TRAIN} learn ${args} --out ${OUT} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "quib-train learn failed: ${status}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${KEPT} RESULT_VARIABLE differ)
if(NOT differ EQUAL 0)
    message(FATAL_ERROR "${OUT} is not ${KEPT}: the rules or the learning changed since the "
        "kept tables were made (make tables), or the learning gives other bytes here")
endif()
file(REMOVE ${OUT})
