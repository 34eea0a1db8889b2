# The defaults of the settings in src/platform/Deployment.h. An environment variable of the same name overrides each.

function(velvaro_setting name default description)
    set(${name} "${default}" CACHE STRING "${description}")
    set_property(SOURCE src/platform/Deployment.cpp APPEND PROPERTY COMPILE_DEFINITIONS ${name}="${${name}}")
endfunction()

velvaro_setting(VELVARO_LOOKUP_URL "" "HTTPS base address of the proxy lookup; empty for the local server")
velvaro_setting(VELVARO_CA_FILE "" "A certificate that is trusted besides the system's")
velvaro_setting(VELVARO_SURVEY_URL "" "Address of the survey page; empty for the local one")
velvaro_setting(VELVARO_SURVEY_TOKEN "local-survey-0000000000" "Access token of the survey page")
velvaro_setting(VELVARO_CHECK_URL "https://example.com/" "Address that tells whether the internet can be reached")
velvaro_setting(VELVARO_SUPPORT_MAIL "support@quillmar.example" "Mail address of the support")
velvaro_setting(VELVARO_AD_KEY "000000000" "Application key of the ad service")
velvaro_setting(VELVARO_DEV_SEQUENCE "LLRRLRLR" "The eight presses that open the developer panel")
velvaro_setting(VELVARO_CIPHER_KEY "" "The 32-character key of QMCrypto")
set_property(SOURCE src/platform/Deployment.cpp PROPERTY SKIP_PRECOMPILE_HEADERS ON)
