# Sourced by the test scripts. `require TOOL...` ends the script with status 77, which ctest
# reports as a skipped test, when one of the tools is not installed; `scripts/setup.sh test`
# installs every tool a test needs, so in CI they all run.
require() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "SKIP: $tool is missing; scripts/setup.sh test installs it" >&2
            exit 77
        fi
    done
}
