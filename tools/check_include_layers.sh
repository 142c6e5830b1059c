#!/bin/sh
# Checks that includes point one way through the folders of the project:
#   platform, codepages <- decoder <- settings <- descriptions <- viewengine
#   <- parserwindow <- shell
# The launcher, a program of its own that starts kestrin and ends, stands at
# the decoder's level: it may include from platform and codepages only.
# A file may include from its own folder and from folders of a lower level
# only. Prints every include that points upwards and exits 1 if there is one.
# One grep reads the files of all folders and one awk judges their includes.
set -eu
cd "${1:-$(dirname "$0")/..}"

# Every quoted include of a project folder: "file:line:#include "folder/".
grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' \
    platform codepages decoder settings descriptions viewengine parserwindow shell launcher \
    --include='*.cpp' --include='*.h' |
    awk '
    BEGIN {
        n = split("platform 0 codepages 0 decoder 1 launcher 1 settings 2 descriptions 3 viewengine 4 parserwindow 5 shell 6",
                  pairs, " ")
        for (k = 1; k < n; k += 2)
            level[pairs[k]] = pairs[k + 1] + 0
        status = 0
    }
    {
        hit = $0
        gsub(/[ \t]/, "", hit)
        folder = hit
        sub(/\/.*/, "", folder)
        target = hit
        sub(/\/$/, "", target)
        sub(/.*"/, "", target)
        if (!(target in level) || target == folder || level[target] < level[folder])
            next
        where = hit
        sub(/:#.*/, "", where)
        print "upward include: " where " includes from " target "/"
        status = 1
    }
    END {
        if (status == 0)
            print "includes point one way"
        exit status
    }'
