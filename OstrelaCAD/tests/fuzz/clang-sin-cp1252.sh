#!/bin/sh
# clang++ for fuzz builds (-DCMAKE_CXX_COMPILER=<this script>): clang has no
# -fexec-charset=CP1252, so the flag is dropped; literals stay UTF-8, which changes no reading path.
for arg do
  shift
  [ "$arg" = "-fexec-charset=CP1252" ] && continue
  set -- "$@" "$arg"
done
exec clang++ "$@"
