# Qt's headers take most of each file's compile time. They are compiled once, into one
# precompiled header that every target on Qt Widgets reuses. GCC takes it only where the flags
# and macros are the ones it was made with (CMake adds -Winvalid-pch, an error here), so it holds
# Qt Core, Gui and Widgets alone: Qt Test's macros name each test's own folder.
add_library(zelvika_qt_headers OBJECT ${CMAKE_CURRENT_LIST_DIR}/QtHeaders.cpp)
target_link_libraries(zelvika_qt_headers PRIVATE Qt6::Widgets)
target_precompile_headers(zelvika_qt_headers PRIVATE
  <algorithm> <array> <functional> <memory> <optional> <utility> <vector>
  <QAccessible> <QApplication> <QColor> <QDeadlineTimer> <QDir> <QElapsedTimer> <QEvent> <QFile>
  <QFileInfo> <QFont> <QFontDatabase> <QFontMetricsF> <QGuiApplication> <QHash> <QIcon> <QImage>
  <QKeyEvent> <QLabel> <QList> <QMenu> <QMouseEvent> <QPainter> <QPixmap> <QPlainTextEdit> <QPointer>
  <QProcess> <QRect> <QRegularExpression> <QScreen> <QScrollBar> <QString> <QStringList> <QStyle>
  <QTabBar> <QTabWidget> <QTemporaryDir> <QTimer> <QWidget> <QWindow>)

# Whether TARGET links Qt Widgets, itself or through the project's own libraries.
function(zelvika_links_widgets target out)
  set(${out} FALSE PARENT_SCOPE)
  get_target_property(imported ${target} IMPORTED)
  if(imported)
    return()
  endif()
  get_target_property(libraries ${target} LINK_LIBRARIES)
  get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
  foreach(library IN LISTS libraries interface)
    if(library STREQUAL "Qt6::Widgets")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${library})
      zelvika_links_widgets(${library} links)
      if(links)
        set(${out} TRUE PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Every target on Qt Widgets in DIR and below takes the shared precompiled header, unless it
# precompiles its own.
function(zelvika_share_qt_headers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(target STREQUAL "zelvika_qt_headers" OR NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # Qt gives a Windows GUI program a macro of its own (QT_NEEDS_QMAIN): its one file
    # compiles alone.
    get_target_property(gui_program ${target} WIN32_EXECUTABLE)
    get_target_property(own_headers ${target} PRECOMPILE_HEADERS)
    zelvika_links_widgets(${target} links)
    if(links AND NOT gui_program AND NOT own_headers)
      target_precompile_headers(${target} REUSE_FROM zelvika_qt_headers)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    zelvika_share_qt_headers(${subdirectory})
  endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL zelvika_share_qt_headers ${PROJECT_SOURCE_DIR})
