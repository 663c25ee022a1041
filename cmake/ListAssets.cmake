# Writes ROOT/contents.txt, by which the game notices at its start that a file has gone missing.
cmake_minimum_required(VERSION 3.25)

file(GLOB_RECURSE files FOLLOW_SYMLINKS RELATIVE ${ROOT} ${ROOT}/*/*)
list(JOIN files "\n" lines)
file(WRITE ${ROOT}/contents.txt "${lines}\n")
