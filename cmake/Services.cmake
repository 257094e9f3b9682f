# The ids and keys of the outside services, set with -DRINGSIDE_<NAME>=... The local stand-ins need none.
foreach(name ADS_PUBLISHER_ID ADS_TEST_PUBLISHER_ID ADS_APP_KEY ANALYTICS_APP_ID
             ATTRIBUTION_DEV_KEY ATTRIBUTION_APP_ID CRASH_APP_ID)
    set(RINGSIDE_${name} "" CACHE STRING "An id or key of an outside service")
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/src/services/ServiceSettings.cpp APPEND
        PROPERTY COMPILE_DEFINITIONS RINGSIDE_${name}="${RINGSIDE_${name}}")
endforeach()
