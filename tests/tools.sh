# Sourced by the test scripts. `require TOOL...` ends the script with status 77, which ctest
# reports as a skipped test, when one of the tools is not installed; `missing WHAT` does so
# for a tool found some other way. `scripts/test` installs every tool a test needs and sets
# BOLMIRA_ALL_TOOLS, under which a missing tool fails the test.
missing() {
    if [ -n "${BOLMIRA_ALL_TOOLS:-}" ]; then
        echo "FAIL: $1 is missing, though scripts/setup.sh test installs it" >&2
        exit 1
    fi
    echo "SKIP: $1 is missing; scripts/setup.sh test installs it" >&2
    exit 77
}

require() {
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 || missing "$tool"
    done
}

# The time now in nanoseconds, and the seconds since such a time, to the tenth: the clock of the
# scripts' waits and of the times they report.
now() { date +%s%N; }
seconds_since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.1f", (to - from) / 1e9 }'; }
