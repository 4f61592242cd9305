# Shared by ./play and ./check, which source it from the project's top.

install_missing_packages() {
    local package missing=()
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(grep -vE '^(#|$)' tools/packages.txt)
    ((${#missing[@]})) || return 0

    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian 12: install the equivalents of tools/packages.txt yourself. Trying to build." >&2
        return 0
    fi
    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "These Debian packages are missing, and there is no sudo to install them. As root, run:" >&2
            echo "    apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing missing Debian packages: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
    local preset=$1 folder=$2
    shift 2
    install_missing_packages
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}

# timed WHAT COMMAND...: runs the command, then says on standard error how long it took and whether it failed.
timed() {
    local what=$1 started=$SECONDS status=0
    shift
    "$@" || status=$?
    local took=$((SECONDS - started)) outcome=done
    ((status == 0)) || outcome="failed (status $status)"
    printf '%s: %s in %d min %02d s\n' "$what" "$outcome" $((took / 60)) $((took % 60)) >&2
    return "$status"
}
