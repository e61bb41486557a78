# Compares the files under ROOT with the list in EXPECTED (one path a line, relative to ROOT):
# nothing missing, nothing extra.
# Variables: ROOT, EXPECTED.
file(GLOB_RECURSE found LIST_DIRECTORIES false RELATIVE ${ROOT} ${ROOT}/*)
file(STRINGS ${EXPECTED} expected)
set(missing ${expected})
list(REMOVE_ITEM missing ${found})
set(extra ${found})
list(REMOVE_ITEM extra ${expected})
if(missing OR extra)
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "files differ from ${EXPECTED}\nmissing:\n  ${missing}\nextra:\n  ${extra}")
endif()
