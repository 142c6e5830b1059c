#!/bin/sh
# Checks that includes point one way through the folders of the project:
#   platform, codepages <- decoder <- settings <- descriptions <- viewengine
#   <- parserwindow <- shell
# A file may include from its own folder and from folders of a lower level
# only. Prints every include that points upwards and exits 1 if there is one.
set -eu
cd "${1:-$(dirname "$0")/..}"

level() {
    case "$1" in
    platform | codepages) echo 0 ;;
    decoder) echo 1 ;;
    settings) echo 2 ;;
    descriptions) echo 3 ;;
    viewengine) echo 4 ;;
    parserwindow) echo 5 ;;
    shell) echo 6 ;;
    *) echo "" ;;
    esac
}

status=0
for folder in platform codepages decoder settings descriptions viewengine parserwindow shell; do
    own=$(level "$folder")
    # Every quoted include of a project folder: "file:line:#include "folder/...".
    for hit in $(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z]+/' "$folder" \
        --include='*.cpp' --include='*.h' | tr -d ' \t'); do
        target=$(echo "$hit" | sed -E 's/.*"([a-z]+)\/$/\1/')
        theirs=$(level "$target")
        [ -z "$theirs" ] && continue
        if [ "$target" != "$folder" ] && [ "$theirs" -ge "$own" ]; then
            echo "upward include: ${hit%%:#*} includes from $target/"
            status=1
        fi
    done
done
[ "$status" -eq 0 ] && echo "includes point one way"
exit "$status"
