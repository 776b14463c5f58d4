# Class names of the global namespace. A class or struct defined outside every named namespace
# has one definition in the whole tree: tests/build/GlobalNamesCheck.cmake fails when two files
# define the same global name (in two targets, or twice in one). Plug-ins put their classes in a
# namespace of their own; tests put theirs in an anonymous namespace or name them for what they
# are.
#
# Names defined twice today, each waiting for the change that mends it. The check accepts them,
# and fails once one is defined only once, so that it leaves this list with its change.
set(DS_GLOBAL_NAME_EXCEPTIONS)
