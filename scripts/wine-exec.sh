#!/usr/bin/env bash
# Runs a Windows program under the Wine set up by wine-env.sh (ctest's launcher).
exec "${WINE:?source scripts/wine-env.sh first}" "$@"
