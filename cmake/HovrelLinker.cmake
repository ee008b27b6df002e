# lld links the programs (most of them test programs with the sanitizers) in
# a fraction of the time of the default linker; without it the default one is
# used.
include(CheckLinkerFlag)
check_linker_flag(CXX "-fuse-ld=lld" HOVREL_HAVE_LLD)
if(HOVREL_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
