#!/usr/bin/env bash
# Compiles every source of the program with clang (syntax and warnings only), so that code
# only g++ accepts is caught in a g++ build too.
# Run as: clang_syntax.sh CLANGXX SOURCE_DIR -I... -D...
set -euo pipefail
clang=$1
source_dir=$2
shift 2
cd "$source_dir"
ls main.cpp grid/*.cpp session/*.cpp commands/*.cpp authoring/*.cpp export/*.cpp window/*.cpp \
    | xargs -P 4 -n 1 "$clang" -fsyntax-only -std=c++17 -fPIC -Wall -Wextra -Werror -I"$source_dir" "$@"
