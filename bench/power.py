# 2^100000, written out as decimal text and checked by its number of digits
# and its remainder modulo a prime.
import sys

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)
f = 2 ** 100000
text = str(f)
sys.exit(0 if len(text) == 30103 and f % 1000000007 == 607723520 else 1)
