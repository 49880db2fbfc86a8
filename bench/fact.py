# 10000! by repeated multiplication, written out as decimal text and checked
# by its number of digits and its remainder modulo a prime.
import sys

if hasattr(sys, "set_int_max_str_digits"):
    sys.set_int_max_str_digits(0)
f = 1
for n in range(1, 10001):
    f *= n
text = str(f)
sys.exit(0 if len(text) == 35660 and f % 1000000007 == 531950728 else 1)
