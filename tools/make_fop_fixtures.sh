#!/bin/sh
# Regenerates the AFP and PDF pairs that the renderer is compared against
# (tests/viewengine/data/fop) from their XSL-FO sources, with Debian's fop.
# The tests only read the files written here: they need no Java.
#
#   sh tools/make_fop_fixtures.sh
#
# Needs the packages fop, fonttools (pyftsubset) and fonts-dejavu-core.
# fop embeds whole TrueType fonts in AFP, so the two DejaVu fonts are first cut
# down to the characters the TrueType document uses; the AFP and the PDF embed
# the same cut-down fonts. A fixed creation date (SOURCE_DATE_EPOCH and the
# documents' own metadata) makes the output the same from run to run.
set -eu

cd "$(dirname "$0")/../tests/viewengine/data/fop"
for tool in fop pyftsubset; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is not installed" >&2; exit 1; }
done
DEJAVU=/usr/share/fonts/truetype/dejavu
[ -f "$DEJAVU/DejaVuSans.ttf" ] || { echo "$0: fonts-dejavu-core is not installed" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=0

# The DejaVu fonts with the characters of truetype.fo only.
for font in DejaVuSans DejaVuSerif; do
    pyftsubset "$DEJAVU/$font.ttf" --text-file=truetype.fo --no-hinting --drop-tables+=FFTM \
        --output-file="$work/$font.ttf"
done
sed "s|$DEJAVU/|$work/|g" fop-truetype.xconf > "$work/fop-truetype.xconf"

make_pair() {  # document configuration
    for format in afp pdf; do
        if ! fop -c "$2" -fo "$1.fo" -"$format" "$1.$format" > "$work/fop.log" 2>&1; then
            cat "$work/fop.log" >&2
            exit 1
        fi
    done
}
make_pair core-fonts fop-core.xconf
make_pair image-rules fop-core.xconf
make_pair truetype "$work/fop-truetype.xconf"

ls -l ./*.afp ./*.pdf
