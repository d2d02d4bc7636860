# Shared by ./run, ./test and the other scripts. Leaves the caller in the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${TAMREL_JOBS:-$(nproc)}

# packages_in GROUP: the packages that scripts/packages.txt lists under [GROUP].
packages_in() {
    awk -v group="[$1]" '/^\[/ { inside = $0 == group; next } inside && !/^#/' scripts/packages.txt
}

# install_packages GROUP...: installs whichever packages of the groups are missing.
install_packages() {
    local group package missing=() as_root=()
    for group; do
        for package in $(packages_in "$group"); do
            [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
        done
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# build PRESET [CMAKE OPTION...]: configures and builds build/PRESET.
build() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --parallel "$jobs"
}
