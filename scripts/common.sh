# Shared by ./run, ./test and the other scripts. Leaves the caller in the repository's root.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

jobs=${TAMREL_JOBS:-$(nproc)}

# packages_in GROUP: the packages that scripts/packages.txt lists under [GROUP].
packages_in() {
    awk -v group="[$1]" '/^\[/ { inside = $0 == group; next } inside && !/^#/' scripts/packages.txt
}

as_root=()
((EUID == 0)) || as_root=(sudo)

# install_packages [--arch ARCH] GROUP...: installs whichever packages of the groups are missing, for the processor
# architecture ARCH when it is given.
install_packages() {
    local group package arch suffix="" installed missing=()
    arch=$(dpkg --print-architecture)
    if [[ $1 == --arch ]]; then
        add_architecture "$2"
        arch=$2 suffix=:$2
        shift 2
    fi
    # By architecture, since a package installed for another one does not count.
    installed=$(dpkg-query -W -f '${Package}:${Architecture} ${db:Status-Status}\n' | awk '$2 == "installed" { print $1 }')
    for group; do
        for package in $(packages_in "$group"); do
            grep -qxF -e "$package:$arch" -e "$package:all" <<<"$installed" || missing+=("$package$suffix")
        done
    done
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# add_architecture ARCH: lets dpkg install packages of ARCH beside the native ones.
add_architecture() {
    dpkg --print-foreign-architectures | grep -qx "$1" && return 0
    "${as_root[@]}" dpkg --add-architecture "$1"
    "${as_root[@]}" apt-get update -qq
}

# unpack_packages ARCH ROOT GROUP: unpacks the packages of GROUP for ARCH into the folder ROOT, unless they are there
# in the versions that apt offers, and points their pkg-config files at ROOT.
unpack_packages() {
    local arch=$1 root=$2 package packages=() wanted downloads=$2.downloads
    add_architecture "$arch"
    for package in $(packages_in "$3"); do packages+=("$package:$arch"); done
    wanted=$(apt-cache policy "${packages[@]}" | awk '/^[^ ]/ { name = $1 } /Candidate:/ { print name, $2 }')
    [[ -f $root/packages && $(<"$root/packages") == "$wanted" ]] && return 0
    echo "Unpacking ${packages[*]} into $root"
    # Downloaded beside the root, so that a failed run leaves nothing outside the checkout, and the next one starts over.
    rm -rf "$root" "$downloads"
    mkdir -p "$root" "$downloads"
    chmod 777 "$downloads"  # apt fetches as its own unprivileged user
    (cd "$downloads" && apt-get download -qq "${packages[@]}")
    for package in "$downloads"/*.deb; do dpkg-deb -x "$package" "$root"; done
    rm -rf "$downloads"
    sed -i "s|^prefix=/usr|prefix=$PWD/$root/usr|" "$root"/usr/lib/pkgconfig/*.pc
    echo "$wanted" >"$root/packages"
}

# build PRESET [CMAKE OPTION...]: configures and builds build/PRESET.
build() {
    cmake --preset "$@" --log-level=WARNING >/dev/null
    cmake --build "build/$1" --parallel "$jobs"
}
