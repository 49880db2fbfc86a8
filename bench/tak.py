# tak 24 16 8: the Takeuchi function, a recursion of three parameters whose
# body nests calls; 2493349 calls, answer 9.
import sys


def tak(x, y, z):
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y)) if y < x else z


sys.exit(0 if tak(24, 16, 8) == 9 else 1)
