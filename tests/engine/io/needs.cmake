tamrel_link_packages(io_tests PRIVATE libcurl)
