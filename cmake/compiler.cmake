# The language level, the warnings, and what keeps a rebuild short.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Qt needs -fPIC, and a precompiled header serves only files that are compiled with its own flags.
add_compile_options(-fPIC -Wall -Wextra -Wshadow -Wno-missing-field-initializers -Werror)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports overlaps that don't exist inside std::string.
    add_compile_options(-Wno-restrict -fpch-preprocess)
else()
    # clang holds the standard library's own deprecated calls against its users, and warns of more than g++.
    add_compile_options(-Wno-deprecated-declarations -Wno-error "SHELL:-Xclang -fno-pch-timestamp")
endif()

find_program(CCACHE ccache)
if(CCACHE)
    # With these settings every checkout shares one cache, precompiled headers included.
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

set(TESSEL_STD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <set>
    <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>)
set(TESSEL_QT_HEADERS <QAction> <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QComboBox> <QDialog>
    <QDialogButtonBox> <QFormLayout> <QGridLayout> <QGroupBox> <QImage> <QKeyEvent> <QLabel> <QLineEdit>
    <QListWidget> <QMainWindow> <QMenu> <QPainter> <QPointer> <QPushButton> <QRadioButton> <QSpinBox>
    <QTabWidget> <QTimer> <QToolBar>)
