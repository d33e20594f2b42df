#!/usr/bin/env bash
# refuses.sh MESSAGE COMMAND... -- passes when the command exits with 1 and prints MESSAGE.
message=$1
shift
output=$("$@" 2>&1)
status=$?
echo "$output"
[ "$status" = 1 ] || { echo "FAIL: exit status $status, not 1"; exit 1; }
[[ $output == *"$message"* ]] || { echo "FAIL: expected the message: $message"; exit 1; }
