# The settings of the build. The code reads them through constants/build_settings.h.

# Declares the cache variable RUVENHALL_<name> and stops when its value does not match `pattern`.
function(ruvenhall_setting name default pattern description)
  set(RUVENHALL_${name} "${default}" CACHE STRING "${description}")
  if(NOT "${RUVENHALL_${name}}" MATCHES "^(${pattern})$")
    message(FATAL_ERROR "RUVENHALL_${name} is not valid. It must be: ${description}")
  endif()
endfunction()

string(REPEAT "[ -~]" 32 passphrase)
string(REPEAT "[a-z]" 5 five_letters)
set(word "[!-~]+")
set(word_or_empty "[!-~]*")

ruvenhall_setting(TABLE_KEY "Ruvenhall/the-old-wyrm-sleeps-on" "${passphrase}"
  "The passphrase of the design tables, exactly 32 ASCII characters")
# The loader migrates a save whose version ends in 13 or less, so no build may write such a version.
ruvenhall_setting(VERSION "${PROJECT_VERSION}" "[0-9]+\\.[0-9]+\\.(1[4-9]|[2-9][0-9]|[1-9][0-9][0-9]+)"
  "The game's version, three numbers of which the last is above 13")
ruvenhall_setting(APP_ID "com.quillomar.ruvenhall" "${word}" "The application's identifier")
ruvenhall_setting(PRODUCT_ID_PREFIX "ruvenhall.product." "${word}"
  "What stands before a shop number in the store's product identifier")

ruvenhall_setting(SERVER_ADDRESS "" "${word_or_empty}"
  "The ranking server's address, or empty for the embedded server")
ruvenhall_setting(CONNECTION_KEY "ruven" "${five_letters}"
  "The ranking server's connection key, five lower-case letters")
ruvenhall_setting(SUPPORT_HOST "" "${word_or_empty}"
  "The support service's host, or empty for the ranking server's")
ruvenhall_setting(SUPPORT_MAIL "" "${word_or_empty}" "The support mail address, or empty")

ruvenhall_setting(AD_UNIT_BANNER "house-banner" "${word}" "The ad unit of the top banner")
ruvenhall_setting(AD_UNIT_MIDDLE "house-middle" "${word}" "The ad unit of the options panel")
ruvenhall_setting(AD_UNIT_INTERSTITIAL "house-interstitial" "${word}" "The ad unit of interstitials")
ruvenhall_setting(AD_UNIT_REWARD_VIDEO "house-reward-video" "${word}" "The ad unit of rewarded videos")
ruvenhall_setting(AD_UNIT_REWARD_INTERSTITIAL "house-reward-interstitial" "${word}"
  "The ad unit of rewarded interstitials")

ruvenhall_setting(STORE_PAGE_URL "" "${word_or_empty}" "The link to the game's store page, or empty")
ruvenhall_setting(DEVELOPER_PAGE_URL "" "${word_or_empty}" "The link to the store's list of our games, or empty")
ruvenhall_setting(TERMS_URL "" "${word_or_empty}" "The link to the terms of service, or empty")
ruvenhall_setting(PRIVACY_POLICY_URL "" "${word_or_empty}" "The link to the privacy policy, or empty")
ruvenhall_setting(GDPR_POLICY_URL "" "${word_or_empty}" "The link to the GDPR policy, or empty")
ruvenhall_setting(CONSENT_INFO_URL "" "${word_or_empty}" "The link to the page that explains consent, or empty")

configure_file(${PROJECT_SOURCE_DIR}/src/constants/build_settings.h.in
  ${PROJECT_BINARY_DIR}/generated/constants/build_settings.h @ONLY)
