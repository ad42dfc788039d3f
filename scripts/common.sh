# Sourced by the project's commands: strict mode, the project's root as the working directory, and three functions.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages SECTION...: installs what is missing of those sections of packages.txt.
install_packages() {
    local package missing=() sudo=()
    for package in $(awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length - 2) " "); next }
                                           on && /^[a-z]/' packages.txt); do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian. Going on in the hope that you have the equivalents of packages.txt." >&2
        return 0
    fi
    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qq -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" --target "${@:-all}"
}

# on_display COMMAND...: runs it under a virtual display of its own. The display never resets when its last client
# leaves, for a client that connects while it resets is turned away, and would refuse to start for want of a display.
on_display() {
    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$@"
}
