# The verdict on a build check run on a fixture tree: with DS_VIOLATION set the check must fail
# and report exactly the one violation DS_EXPECT under its heading ("<heading> (1):"); without,
# it must pass, accepting the exception DS_EXPECT. The fixture's work folder goes afterwards.
function(ds_fixture_verdict result output heading)
  message("${output}")
  if(DS_VIOLATION)
    if(result EQUAL 0)
      message(FATAL_ERROR "The check passed a tree with the violation \"${DS_VIOLATION}\"")
    endif()
    if(NOT output MATCHES "${heading} \\(1\\):\n+ *${DS_EXPECT}")
      message(FATAL_ERROR "The check did not report exactly the one violation expected: ${DS_EXPECT}")
    endif()
  elseif(NOT result EQUAL 0 OR NOT output MATCHES "Known exceptions, accepted for now:\n+ *${DS_EXPECT}")
    message(FATAL_ERROR "The check did not pass the fixture with its accepted exception")
  endif()
  file(REMOVE_RECURSE ${DS_WORK_DIR})
endfunction()
