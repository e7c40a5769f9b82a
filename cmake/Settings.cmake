# Settings fixed at build time. A firmware build passes its own values with -D.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/generated)
