#!/bin/bash
# Runs a program on a virtual X server of its own (xvfb-run picks a free display) at a scale
# factor, 1 or 2: the screen is 1280 x 1024 logical pixels, that many times as many device
# pixels. Exit code 77: xvfb-run is missing.
# Usage: on_xvfb.sh <scale> <program> [arguments...]
set -u
scale=$1
shift
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
    echo "SKIP: xvfb-run or xauth is not installed"
    exit 77
fi
exec xvfb-run -a -s "-screen 0 $((1280 * scale))x$((1024 * scale))x24 -dpi 96" \
    env QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale" "$@"
