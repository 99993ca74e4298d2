#!/usr/bin/env bash
# Message boxes, sound output and the pointer position each go through one seam that tests can
# answer; this fails when any other source file of the program reaches them directly.
set -u
src=${1:?usage: seams.sh <src folder>}
status=0
check() {
    local pattern=$1 seam=$2
    local hits
    hits=$(grep -rnE --include='*.cpp' --include='*.h' "$pattern" "$src" | grep -v "^$src/$seam:")
    if [ -n "$hits" ]; then
        echo "$pattern is used outside $seam:"
        echo "$hits"
        status=1
    fi
}
check 'QMessageBox' platform/MessageBox.cpp
check 'QAudioSink' platform/audio/AudioOutput.cpp
check 'QCursor::pos' platform/Pointer.cpp
exit $status
