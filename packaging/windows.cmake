# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows packages: a portable ZIP (the folder the game runs from) and an installer made
# with NSIS that installs for the current user, without administrator rights. Both hold the
# program, the DLLs it loads and the licence texts of everything in them:
#     cpack --config build-windows/CPackConfig.cmake -B build-windows/package
if(NOT TARGET chromakod)
    return()
endif()

include(${CMAKE_CURRENT_LIST_DIR}/reproducible.cmake)
set(CHROMAKOD_TITLE "Хромакод")
install(TARGETS chromakod RUNTIME DESTINATION .)
# What the game is, how to start it and remove it, and its licence, in Russian, beside the
# program: the installed game's readme here; the ZIP gets the portable one instead (below).
install(FILES ${CMAKE_CURRENT_LIST_DIR}/windows/README.txt DESTINATION .)

# The DLLs travel without their symbol tables and debugging data, which are most of their size
# and which Windows does not read.
set(stripped_dir ${CMAKE_BINARY_DIR}/stripped-dlls)
set(stripped_dlls)
macro(chromakod_strip dll stripped)
    add_custom_command(OUTPUT ${stripped}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${stripped_dir}
        COMMAND ${CMAKE_STRIP} --strip-unneeded -o ${stripped} ${dll}
        DEPENDS ${dll} VERBATIM)
    list(APPEND stripped_dlls ${stripped})
endmacro()
foreach(dll IN LISTS CHROMAKOD_RUNTIME_DLLS)
    get_filename_component(name ${dll} NAME)
    chromakod_strip(${dll} ${stripped_dir}/${name})
    install(FILES ${stripped_dir}/${name} DESTINATION .)
endforeach()
foreach(plugin IN LISTS CHROMAKOD_QT_PLUGINS)
    get_filename_component(name ${plugin} NAME)
    get_filename_component(folder ${plugin} DIRECTORY)
    chromakod_strip(${CHROMAKOD_QT_PLUGIN_DIR}/${plugin} ${stripped_dir}/${name})
    install(FILES ${stripped_dir}/${name} DESTINATION ${folder})
endforeach()
add_custom_target(chromakod_stripped_dlls ALL DEPENDS ${stripped_dlls})

# The game's licence, and those of Qt, libjpeg-turbo, the compiler's runtime and the font.
set(game_licence ${PROJECT_SOURCE_DIR}/LICENSES/GPL-3.0-or-later.txt)
if(NOT EXISTS ${game_licence})
    set(game_licence /usr/share/common-licenses/GPL-3)
endif()
get_filename_component(kit_licences ${CHROMAKOD_QT_BIN_DIR}/../../licenses ABSOLUTE)
set(licence_files
    ${game_licence} GPL-3.0.txt
    ${kit_licences}/LICENSE.LGPL3 Qt-LGPL-3.0.txt
    ${kit_licences}/LICENSE.GPL3 Qt-GPL-3.0.txt
    ${kit_licences}/libjpeg-turbo-LICENSE.md libjpeg-turbo-LICENSE.md
    ${kit_licences}/libjpeg-turbo-README.ijg libjpeg-turbo-README.ijg
    /usr/share/doc/gcc-mingw-w64-base/copyright gcc-mingw-w64-copyright.txt
    /usr/share/doc/mingw-w64-x86-64-dev/copyright mingw-w64-copyright.txt
    /usr/share/common-licenses/LGPL-2.1 LGPL-2.1.txt
    /usr/share/doc/fonts-wine/copyright fonts-wine-copyright.txt
    ${CMAKE_CURRENT_LIST_DIR}/windows/THIRD-PARTY.txt THIRD-PARTY.txt)
while(licence_files)
    list(POP_FRONT licence_files source name)
    if(NOT EXISTS ${source})
        message(FATAL_ERROR "${source} is missing: the Windows packages must carry it as ${name}")
    endif()
    install(FILES ${source} DESTINATION licenses RENAME ${name})
endwhile()
# Every licence of Qt and of what it carries inside its DLLs (FreeType, HarfBuzz, zlib, libpng,
# PCRE2, double-conversion, md4c and others), as the kit collected them.
if(NOT EXISTS ${kit_licences}/qt/LGPL-3.0-only.txt)
    message(FATAL_ERROR "The Windows kit has no licenses/qt/: the packages must carry Qt's "
        "third-party licences")
endif()
install(DIRECTORY ${kit_licences}/qt/ DESTINATION licenses/qt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME chromakod)
set(CPACK_PACKAGE_VENDOR "Chromakod developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CHROMAKOD_TITLE}: code-breaking duel against the computer")
set(CPACK_SYSTEM_NAME windows-x64)
set(CPACK_STRIP_FILES ON)
# The program's folder has an ASCII name: a shortcut keeps its target's path in the system's
# legacy code page too, where a Russian name does not survive an English Windows. The Russian
# name is where people read it: the Start menu, the shortcut, Apps and the installer.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Chromakod)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY chromakod)
set(CPACK_RESOURCE_FILE_LICENSE ${game_licence})
# The ZIP unpacks into one folder (archives have a top folder unless told otherwise), from which
# the game runs as it is, and tells how to use it so: its readme replaces the installed game's
# once both packages' files are staged.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_CHROMAKOD_PORTABLE_README ${CMAKE_CURRENT_LIST_DIR}/windows/README-portable.txt)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/portable-readme.cmake)

# The installer: the Start menu entries "Хромакод" and "Удалить Хромакод" (made by the script
# below, whose shortcuts point at the program itself rather than at "$INSTDIR\.\"), and an
# uninstaller, under the user's own programs folder.
set(CPACK_NSIS_PACKAGE_NAME ${CHROMAKOD_TITLE})
set(CPACK_NSIS_DISPLAY_NAME ${CHROMAKOD_TITLE})
set(CPACK_NSIS_INSTALL_ROOT "$LOCALAPPDATA\\\\Programs")
set(CPACK_NSIS_INSTALLED_ICON_NAME chromakod.exe)
set(CPACK_NSIS_MUI_ICON ${CHROMAKOD_ICO})
set(CPACK_NSIS_MUI_UNIICON ${CHROMAKOD_ICO})
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_URL_INFO_ABOUT "https://github.com/chromakod/chromakod")

# The installer's pictures, from the game's own art: its icon over the board's wood on the
# welcome and finish pages (164 x 314 at 100 %, the size NSIS gives that picture; the board's
# rounded rim is cut off first, since the blur spread the white outside its corners into pale
# pink ones), and on the white band at the top of the other pages (150 x 57). The installer is
# DPI-aware, so Windows draws it at the screen's scale instead of stretching it as a picture;
# each picture is made for every scale from 100 to 200 % in steps of 25, and the installer picks
# the one for the screen.
find_program(CHROMAKOD_CONVERT convert)
if(NOT CHROMAKOD_CONVERT)
    message(FATAL_ERROR "convert not found: install Debian's imagemagick package to make the "
        "installer's pictures")
endif()
set(art ${PROJECT_SOURCE_DIR}/resources)
set(installer_art ${CMAKE_BINARY_DIR}/installer-art)
set(installer_densities 96 120 144 168 192)
set(installer_pictures)
# The icon drawn from the nearest file at least as large, so that it is only ever made smaller.
function(chromakod_icon_for size out)
    foreach(made 48 64 128 256)
        if(made GREATER_EQUAL size OR made EQUAL 256)
            set(${out} ${art}/icon-${made}.png PARENT_SCOPE)
            return()
        endif()
    endforeach()
endfunction()
# Lengths at 100 %, rounded to whole pixels at DPI.
macro(chromakod_at dpi)
    set(scaled)
    foreach(length ${ARGN})
        math(EXPR length "(${length} * ${dpi} + 48) / 96")
        list(APPEND scaled ${length})
    endforeach()
endmacro()
foreach(dpi IN LISTS installer_densities)
    chromakod_at(${dpi} 164 314 8 128 48 17 196 150 57 48 8)
    list(POP_FRONT scaled width height blur icon icon_top text_size text_top
        header_width header_height header_icon header_margin)
    chromakod_icon_for(${icon} welcome_icon)
    chromakod_icon_for(${header_icon} band_icon)
    set(welcome ${installer_art}/welcome-${dpi}.bmp)
    set(header ${installer_art}/header-${dpi}.bmp)
    add_custom_command(OUTPUT ${welcome} ${header}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${installer_art}
        COMMAND ${CHROMAKOD_CONVERT} ${art}/board.jpg -shave 10x10 -resize ${width}x${height}!
            -virtual-pixel edge -blur 0x${blur} ( ${welcome_icon} -resize ${icon}x${icon} )
            -gravity north -geometry +0+${icon_top} -composite
            -font ${TAHOMA_DIR}/tahomabd.ttf -pointsize ${text_size} -fill white
            -annotate +0+${text_top} ${CHROMAKOD_TITLE} -type TrueColor BMP3:${welcome}
        COMMAND ${CHROMAKOD_CONVERT} -size ${header_width}x${header_height} xc:white
            ( ${band_icon} -resize ${header_icon}x${header_icon} ) -gravity east
            -geometry +${header_margin}+0 -composite -type TrueColor BMP3:${header}
        DEPENDS ${art}/board.jpg ${welcome_icon} ${band_icon} VERBATIM)
    list(APPEND installer_pictures ${welcome} ${header})
endforeach()
add_custom_target(chromakod_installer_art ALL DEPENDS ${installer_pictures})
set(CPACK_NSIS_MUI_WELCOMEFINISHPAGE_BITMAP ${installer_art}/welcome-96.bmp)
set(CPACK_NSIS_MUI_UNWELCOMEFINISHPAGE_BITMAP ${installer_art}/welcome-96.bmp)
set(CPACK_NSIS_MUI_HEADERIMAGE ${installer_art}/header-96.bmp)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# The pictures for the screen's scale, put where NSIS's pages load theirs from once the window
# exists: the smallest made at least as tall as the welcome page's picture is there (its 193
# dialog units, which grow with the dialog's font), else the tallest; NSIS fits it to its
# place, which makes it at most a few pixels smaller. The header's is loaded again, since NSIS
# has already shown its own.
set(density_pictures "!include LogicLib.nsh\n!include FileFunc.nsh\n")
foreach(un "" un.)
    string(APPEND density_pictures "Function ${un}chromakod.PicturesForDensity
  Push $0
  Push $1
  System::Call '*(i0,i0,i109,i193)p.r0'
  System::Call 'user32::MapDialogRect(p$HWNDPARENT,pr0)'
  System::Call '*$0(i,i,i,i.r1)'
  System::Free $0
")
    set(keyword If)
    foreach(dpi IN LISTS installer_densities)
        chromakod_at(${dpi} 314)
        if(dpi EQUAL 192)
            string(APPEND density_pictures "  \${Else}\n")
        else()
            string(APPEND density_pictures "  \${${keyword}} $1 <= ${scaled}\n")
            set(keyword ElseIf)
        endif()
        if(un STREQUAL "")
            string(APPEND density_pictures
                "    File \"/oname=$PLUGINSDIR\\modern-wizard.bmp\" \"${installer_art}/welcome-${dpi}.bmp\"\n")
        endif()
        string(APPEND density_pictures
            "    File \"/oname=$PLUGINSDIR\\modern-header.bmp\" \"${installer_art}/header-${dpi}.bmp\"\n")
    endforeach()
    string(APPEND density_pictures "  \${EndIf}
  SetBrandingImage /IMGID=1046 /RESIZETOFIT \"$PLUGINSDIR\\modern-header.bmp\"
  Pop $1
  Pop $0
FunctionEnd
")
endforeach()

# NSIS's Russian leaves the name undeclined and unquoted ("Установка Хромакод"), mixes quotation
# marks and writes "ее": the installer's own words, set after the language.
set(game "игры «${CHROMAKOD_TITLE}»")
set(game_nominative "Игра «${CHROMAKOD_TITLE}»")
set(russian_strings
    ^SetupCaption "Установка ${game}"
    ^UninstallCaption "Удаление ${game}"
    ^ClickNext "Нажмите «Далее», чтобы продолжить."
    ^ClickInstall "Нажмите «Установить», чтобы установить игру."
    ^ClickUninstall "Нажмите «Удалить», чтобы удалить игру."
    ^DirText "${game_nominative} будет установлена в указанную папку. Чтобы установить её в другую папку, нажмите «Обзор» и выберите папку. $_CLICK"
    ^UninstallingText "${game_nominative} будет удалена с вашего компьютера. $_CLICK"
    MUI_TEXT_WELCOME_INFO_TITLE "Вас приветствует мастер установки ${game}"
    MUI_TEXT_WELCOME_INFO_TEXT "Мастер установит на ваш компьютер игру «${CHROMAKOD_TITLE}» — логическую дуэль с компьютером.$\\r$\\n$\\r$\\n$_CLICK"
    MUI_TEXT_DIRECTORY_SUBTITLE "Выберите папку, в которую будет установлена игра."
    MUI_TEXT_STARTMENU_TITLE "Папка в меню «Пуск»"
    MUI_TEXT_STARTMENU_SUBTITLE "Выберите папку в меню «Пуск» для ярлыков игры."
    MUI_INNERTEXT_STARTMENU_TOP "Выберите папку в меню «Пуск», в которую будут помещены ярлыки игры, или введите имя новой папки."
    MUI_TEXT_INSTALLING_SUBTITLE "Подождите, идёт копирование файлов ${game}…"
    MUI_TEXT_FINISH_INFO_TITLE "Установка ${game} завершена"
    MUI_TEXT_FINISH_INFO_TEXT "${game_nominative} установлена на ваш компьютер.$\\r$\\n$\\r$\\nНажмите «Готово», чтобы закрыть мастер установки."
    MUI_TEXT_ABORTWARNING "Прервать установку ${game}?"
    MUI_UNTEXT_CONFIRM_TITLE "Удаление ${game}"
    MUI_UNTEXT_CONFIRM_SUBTITLE "Удаление ${game} с вашего компьютера."
    MUI_UNTEXT_UNINSTALLING_SUBTITLE "Подождите, идёт удаление файлов ${game}…"
    MUI_UNTEXT_FINISH_SUBTITLE "${game_nominative} удалена с вашего компьютера.")
# Each replaces one NSIS's Russian file already set, which NSIS would warn of.
set(own_strings "  !pragma warning push\n  !pragma warning disable 6030\n")
while(russian_strings)
    list(POP_FRONT russian_strings name text)
    string(APPEND own_strings "  LangString ${name} \${LANG_RUSSIAN} \"${text}\"\n")
endwhile()
string(APPEND own_strings "  !pragma warning pop\n")

# CPack's installer script asks for administrator rights and installs for all users when it
# gets them. This copy of it installs for the current user only, and makes a 64-bit Unicode
# installer (the Russian names; the script is UTF-8, with a byte-order mark), which also runs
# under a wine without 32-bit support.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
set(shortcut "$SMPROGRAMS\\$STARTMENU_FOLDER\\${CHROMAKOD_TITLE}.lnk")
set(uninstall_shortcut "\\Удалить ${CHROMAKOD_TITLE}.lnk")
set(version_info "\
  VIProductVersion \"${PROJECT_VERSION}.0\"
  VIFileVersion \"${PROJECT_VERSION}.0\"
  VIAddVersionKey /LANG=1049 \"ProductName\" \"${CHROMAKOD_TITLE}\"
  VIAddVersionKey /LANG=1049 \"ProductVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1049 \"FileVersion\" \"${PROJECT_VERSION}\"
  VIAddVersionKey /LANG=1049 \"FileDescription\" \"Установка игры ${CHROMAKOD_TITLE}\"
  VIAddVersionKey /LANG=1049 \"CompanyName\" \"The Chromakod developers\"
  VIAddVersionKey /LANG=1049 \"LegalCopyright\" \"© 2026 The Chromakod developers, GPL-3.0-or-later\"
")
# The GPL asks nothing of someone who only installs and plays, so it is shown to be read, with
# "Далее" instead of "Принимаю".
set(licence_page "\
  !define MUI_PAGE_HEADER_TEXT \"Лицензия\"
  !define MUI_PAGE_HEADER_SUBTEXT \"На каких условиях распространяется игра «${CHROMAKOD_TITLE}».\"
  !define MUI_LICENSEPAGE_TEXT_TOP \"«${CHROMAKOD_TITLE}» — свободная программа.\"
  !define MUI_LICENSEPAGE_TEXT_BOTTOM \"Её можно запускать, изучать, изменять и распространять на условиях GNU GPL версии 3 или более поздней. Принимать их для установки не нужно: нажмите «Далее».\"
  !define MUI_LICENSEPAGE_BUTTON \"$(^NextBtn)\"
  @CPACK_NSIS_LICENSE_PAGE@")
set(finish_run "\
  !define MUI_FINISHPAGE_RUN \"$INSTDIR\\chromakod.exe\"
  !define MUI_FINISHPAGE_RUN_TEXT \"Запустить ${CHROMAKOD_TITLE}\"")
# NSIS runs the uninstaller from a copy in a folder of its own in Temp, which can delete neither
# itself nor that folder while it runs, and asks Windows to remove both at the next restart: the
# folder first, while the copy is still in it, so the folder stayed. Asked once more, after the
# copy, the folder goes too. (Without administrator rights Windows refuses both.) Nothing asks
# for a restart for it.
set(temp_folder_too "\
  StrLen $0 \"$TEMP\\~nsu\"
  StrCpy $1 \"$EXEDIR\" $0
  StrCmp $1 \"$TEMP\\~nsu\" 0 +3
    RMDir /REBOOTOK \"$EXEDIR\"
    SetRebootFlag false")
set(vendor_key "Software\\@CPACK_PACKAGE_VENDOR@")
set(program_key "${vendor_key}\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
# (No item of this list may hold a semicolon.)
set(per_user_changes
    "RequestExecutionLevel admin" "RequestExecutionLevel user"
    "SetShellVarContext all" "SetShellVarContext current"
    "StrCpy $SV_ALLUSERS \"AllUsers\"" "StrCpy $SV_ALLUSERS \"JustMe\""
    "$DOCUMENTS\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    "@CPACK_NSIS_INSTALL_ROOT@\\@CPACK_PACKAGE_INSTALL_DIRECTORY@"
    # Where an earlier install left its uninstaller: the user's own key. (The template's other
    # reads of HKLM are about Windows itself and stay.)
    "ReadRegStr $0 HKLM \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
    "ReadRegStr $0 HKCU \"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall"
    # The game's shortcut, and the uninstaller's under a Russian name.
    "@CPACK_NSIS_CREATE_ICONS@" "  CreateShortCut \"${shortcut}\" \"$INSTDIR\\chromakod.exe\""
    "@CPACK_NSIS_DELETE_ICONS@"
    "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\${CHROMAKOD_TITLE}.lnk\""
    "\\Uninstall.lnk" "${uninstall_shortcut}"
    "  SetCompressor" "${version_info}  SetCompressor"
    "@CPACK_NSIS_LICENSE_PAGE@" "${licence_page}"
    "@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@" "${finish_run}"
    # The footer names the game, not the tool that made the installer (CPack's own setting
    # for it trims the text with an option NSIS has on Windows only).
    "@CPACK_NSIS_BRANDING_TEXT_CODE@" "BrandingText \"${CHROMAKOD_TITLE} ${PROJECT_VERSION}\""
    # Russian, whatever the language of Windows, as the game is.
    "!insertmacro MUI_LANGUAGE \"English\"" "CHROMAKOD_ONLY_LANGUAGE"
    # An earlier install found, in Russian.
    "\"@CPACK_NSIS_PACKAGE_NAME@ is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?\""
    "\"${game_nominative} уже установлена.$\\n$\\nУдалить прежнюю версию перед установкой новой?\""
    "\"Uninstall failed.\"" "\"Не удалось удалить прежнюю версию.\""
    # No empty vendor key is left behind, nor the uninstaller's folder in Temp (below).
    "DeleteRegKey /ifempty SHCTX \"${program_key}\""
    "DeleteRegKey /ifempty SHCTX \"${program_key}\"\n  DeleteRegKey /ifempty SHCTX \"${vendor_key}\"\n${temp_folder_too}")

# Apps reads the installed size, the folder and a silent uninstall from the uninstall key. It
# gets none of the values CPack's script keeps there for options this installer does not offer
# (a Start menu folder that MUI keeps already, the PATH, a desktop shortcut); the uninstaller's
# search for a Start menu folder by such a value would climb from the Start menu's own folder
# up, removing every empty folder, when the value is missing.
set(uninstall_key "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\@CPACK_PACKAGE_INSTALL_REGISTRY_KEY@")
list(APPEND per_user_changes
    "  Push \"NoRepair\"\n  Push \"1\"\n  Call ConditionalAddToRegistry\n"
    "  Push \"NoRepair\"\n  Push \"1\"\n  Call ConditionalAddToRegistry
  Push \"InstallLocation\"
  Push \"$INSTDIR\"
  Call ConditionalAddToRegistry
  Push \"QuietUninstallString\"
  Push \"$\\\"$INSTDIR\\@CPACK_NSIS_UNINSTALL_NAME@.exe$\\\" /S\"
  Call ConditionalAddToRegistry
  \${GetSize} \"$INSTDIR\" \"/S=0K\" $0 $1 $2
  IntFmt $0 \"0x%08X\" $0
  WriteRegDWORD SHCTX \"${uninstall_key}\" \"EstimatedSize\" \"$0\"\n"
    "  Var START_MENU\n" "\n")
while(per_user_changes)
    list(POP_FRONT per_user_changes from to)
    string(FIND "${nsis_template}" "${from}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "CPack's NSIS template has no \"${from}\" to change")
    endif()
    string(REPLACE "${from}" "${to}" nsis_template "${nsis_template}")
endwhile()
string(REGEX REPLACE "\n *!insertmacro MUI_LANGUAGE \"[^\"]+\"[^\n]*" "" nsis_template
    "${nsis_template}")
set(leftover_values StartMenu DoNotAddToPath AddToPathAllUsers AddToPathCurrentUser InstallToDesktop)
foreach(value IN LISTS leftover_values)
    foreach(pattern
            "  Push \"${value}\"\n  Push \"[^\"\n]*\"\n  Call ConditionalAddToRegistry\n"
            "  ReadRegStr [^\n]*\n[^\n]*\"${value}\"\n")
        string(REGEX REPLACE "${pattern}" "" changed "${nsis_template}")
        if(changed STREQUAL nsis_template)
            message(FATAL_ERROR "CPack's NSIS template does not write or read ${value} as expected")
        endif()
        set(nsis_template "${changed}")
    endforeach()
endforeach()
string(REGEX REPLACE "  ; If the user changed the shortcut, then uninstall[^\n]*\n.*secondStartMenuDeleteLoopDone:\n"
    "" changed "${nsis_template}")
# (With the commented-out reports of those values.)
string(REGEX REPLACE "\n *;MessageBox MB_OK \"[^\n]*" "" changed "${changed}")
if(changed STREQUAL nsis_template OR changed MATCHES "START_MENU")
    message(FATAL_ERROR "CPack's NSIS template has no second Start menu clean-up to take out")
endif()
set(nsis_template "${changed}")

# The uninstaller removes the installed files in sorted order, from a list made when cpack has
# staged them (uninstall-list.cmake): CPack's own list follows the order in which the file
# system lists the staging folder. No file's time goes into the installer (SetDateSave off):
# an installed file gets the time it was installed, as it does from the ZIP.
set(uninstall_list "@CPACK_TOPLEVEL_DIRECTORY@/chromakod-uninstall-list.nsh")
string(REPLACE "@CPACK_NSIS_DELETE_FILES@\n@CPACK_NSIS_DELETE_DIRECTORIES@"
    "!include \"${uninstall_list}\"" changed "${nsis_template}")
if(changed STREQUAL nsis_template)
    message(FATAL_ERROR "CPack's NSIS template has no list of files to remove")
endif()
set(nsis_template "${changed}")
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/uninstall-list.cmake)
string(REPLACE "CHROMAKOD_ONLY_LANGUAGE" "\
  !define MUI_CUSTOMFUNCTION_GUIINIT chromakod.PicturesForDensity
  !define MUI_CUSTOMFUNCTION_UNGUIINIT un.chromakod.PicturesForDensity
  !insertmacro MUI_LANGUAGE \"Russian\"\n${own_strings}${density_pictures}"
    nsis_template "${nsis_template}")
string(ASCII 239 187 191 byte_order_mark)
string(REGEX REPLACE "^${byte_order_mark}" "" nsis_template "${nsis_template}")
# Authenticode signing of the program, the installer and the uninstaller, when a certificate
# is given here or in the environment when cpack runs (see cpack-project.cmake).
set(CHROMAKOD_SIGNING_CERTIFICATE "$ENV{CHROMAKOD_SIGNING_CERTIFICATE}" CACHE FILEPATH
    "Authenticode certificate (PEM or DER, or PKCS#12 with its key) to sign the Windows programs with")
set(CHROMAKOD_SIGNING_KEY "$ENV{CHROMAKOD_SIGNING_KEY}" CACHE FILEPATH
    "Private key of the signing certificate (not with PKCS#12)")
set(CHROMAKOD_SIGNING_PASSWORD_FILE "$ENV{CHROMAKOD_SIGNING_PASSWORD_FILE}" CACHE FILEPATH
    "File holding the password of the signing key, if it has one")
find_program(CHROMAKOD_OSSLSIGNCODE osslsigncode DOC "osslsigncode (Debian package osslsigncode)")
foreach(setting CERTIFICATE KEY PASSWORD_FILE)
    set(CPACK_CHROMAKOD_SIGNING_${setting} "${CHROMAKOD_SIGNING_${setting}}")
endforeach()
set(CPACK_CHROMAKOD_OSSLSIGNCODE ${CHROMAKOD_OSSLSIGNCODE})
set(CPACK_CHROMAKOD_CMAKE ${CMAKE_COMMAND})
set(CPACK_CHROMAKOD_SIGN_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/windows/sign.cmake)
list(APPEND CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/windows/sign-staged.cmake)

set(nsis_template_dir ${CMAKE_BINARY_DIR}/nsis-template)
file(WRITE ${nsis_template_dir}/NSIS.template.in
    "${byte_order_mark}Target amd64-unicode\nSetDateSave off\n@CPACK_CHROMAKOD_NSIS_SIGNING@\n${nsis_template}")
list(PREPEND CMAKE_MODULE_PATH ${nsis_template_dir})

include(CPack)
