# Shared by ./play, ./check and .ci/run. Source it from the root of the checkout.

# Installs the packages of packages.txt that are missing; asks for nothing when none is.
install_missing_packages() {
    local wanted installed missing sudo=()
    wanted=$(sed -E '/^\s*(#|$)/d' packages.txt | sort -u)
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${db:Status-Status} ${Package}\n' $wanted 2>/dev/null |
        sed -n 's/^installed //p' | sort -u) || true
    mapfile -t missing < <(comm -23 <(echo "$wanted") <(echo "$installed"))
    ((${#missing[@]})) || return 0

    echo "Installing the missing packages: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET
run_tests() {
    ctest --preset "$1" --parallel "$(nproc)"
}
