# The typeface comes from the package fonts-play, and joins the generated assets.
foreach(font Play-Regular Play-Bold)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype/play REQUIRED)
    configure_file(${${font}_FILE} ${PROJECT_BINARY_DIR}/generated/fonts/${font}.ttf COPYONLY)
endforeach()
