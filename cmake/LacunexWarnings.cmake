# Turns on the project's warnings for one target, and makes them errors when
# LACUNEX_WERROR is set (as CI does).
function(lacunex_set_warnings target)
    if(MSVC)
        target_compile_options(${target} PRIVATE /W4)
        if(LACUNEX_WERROR)
            target_compile_options(${target} PRIVATE /WX)
        endif()
    else()
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion)
        if(LACUNEX_WERROR)
            target_compile_options(${target} PRIVATE -Werror)
        endif()
    endif()
endfunction()
