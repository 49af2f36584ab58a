# Sourced by run.sh and test.sh: installs the Debian packages the build needs when they are missing.
# zlib1g-dev is named on its own: xlsxwriter.pc links with -lz, but libxlsxwriter-dev does not pull it in.
# DejaVu has no Chinese, Japanese or Korean letters: WenQuanYi Micro Hei is the font Qt falls back to for them, on
# screen and in printed reports (embedded in the PDF); without it they show as empty boxes.
CORVANE_PACKAGES="qt6-base-dev libsqlcipher-dev libxlsxwriter-dev zlib1g-dev libssl-dev cmake ninja-build g++ pkgconf fonts-dejavu-core fonts-wqy-microhei"

corvane_install_deps() {
    local missing=""
    for pkg in $CORVANE_PACKAGES "$@"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
}
