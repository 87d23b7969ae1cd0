# Copies each of FILES from FROM to TO unless TO already has a file of that name.
foreach(name IN LISTS FILES)
  if(NOT EXISTS "${TO}/${name}")
    file(COPY "${FROM}/${name}" DESTINATION "${TO}")
  endif()
endforeach()
