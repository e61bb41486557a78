# SPDX-FileCopyrightText: 2026 The Chromakod developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Signs a Windows program in place with Authenticode (osslsigncode), signed at the sources'
# time, so that the same sources and certificate give the same signed bytes:
#   cmake -DFILE=program.exe -DOSSLSIGNCODE=... -DCERTIFICATE=... [-DKEY=...]
#         [-DPASSWORD_FILE=...] -DEPOCH=... -P sign.cmake
# CERTIFICATE is a PEM or DER certificate with KEY its private key, or a PKCS#12 file holding
# both; PASSWORD_FILE holds the password of the key or the PKCS#12 file.
foreach(required FILE OSSLSIGNCODE CERTIFICATE EPOCH)
    if(NOT ${required})
        message(FATAL_ERROR "sign.cmake needs ${required}")
    endif()
endforeach()
if(CERTIFICATE MATCHES "\\.(p12|pfx)$")
    set(credentials -pkcs12 ${CERTIFICATE})
else()
    set(credentials -certs ${CERTIFICATE} -key ${KEY})
endif()
if(PASSWORD_FILE)
    list(APPEND credentials -readpass ${PASSWORD_FILE})
endif()
set(signed "${FILE}.signed")
file(REMOVE "${signed}")
execute_process(
    COMMAND ${OSSLSIGNCODE} sign ${credentials} -h sha256 -n "Хромакод"
        -i https://github.com/chromakod/chromakod -time ${EPOCH} -in ${FILE} -out ${signed}
    RESULT_VARIABLE failed OUTPUT_QUIET)
if(failed)
    file(REMOVE "${signed}")
    message(FATAL_ERROR "osslsigncode could not sign ${FILE}")
endif()
file(RENAME "${signed}" "${FILE}")
