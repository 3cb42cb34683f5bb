#!/bin/sh
# Builds the scenery preview by hand: ./build.sh [OUTPUT] [extra compiler flags...]
set -e
here=$(cd "$(dirname "$0")" && pwd)
out=${1:-/tmp/scenery-preview}
[ $# -gt 0 ] && shift
g++ -std=c++20 -O1 -Wall -Wextra -Wpedantic -Wshadow -Werror -ffp-contract=off "$@" \
    "$here"/main.cpp "$here"/../*.cpp -o "$out" $(pkg-config --cflags --libs cairo) -lm
