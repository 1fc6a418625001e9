#!/usr/bin/env bash
# Fails when a program is larger than the given number of bytes.
set -u
program=$1
limit=$2
size=$(stat -c %s "$program") || exit 1
echo "$program: $size bytes, at most $limit allowed"
[ "$size" -le "$limit" ]
