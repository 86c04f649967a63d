# The settings of the build. The code reads them through constants/build_settings.h.
