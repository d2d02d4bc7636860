tamrel_link_packages(host_tests PRIVATE glesv2 sdl2)
